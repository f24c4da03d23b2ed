; The entry of PROBE.COM, and what probe.cpp cannot say in C++.
; Code from g++ -m16 addresses the stack through ESP, and calls and returns with 32 bits.
        bits    16
        extern  probe, multiplex_interrupt
        global  put_char, interrupt_spares_caller

CONTROL_FLAGS   equ     0600h           ; direction and interrupts; any call may change the others
MARK            equ     12345678h

        section .start exec
        movzx   esp, sp
        cld
        call    dword probe
        mov     ax, 4C00h
        int     21h

put_char:
        mov     dl, [esp + 4]
        mov     ah, 02h
        int     21h
        o32 ret

interrupt_spares_caller:
        pushf
        push    esi
        push    edi
        push    ebp
        mov     esi, MARK
        mov     edi, MARK + 1
        mov     ebp, MARK + 2
        push    word [esp + 22]         ; flags
        popf
        push    dword [esp + 18]        ; registers
        call    dword multiplex_interrupt
        pop     eax

        pushf
        pop     ax
        xor     ax, [esp + 22]
        and     eax, CONTROL_FLAGS      ; EAX gathers every difference
        mov     cx, es
        mov     dx, ds
        xor     cx, dx
        or      ax, cx
        xor     esi, MARK
        xor     edi, MARK + 1
        xor     ebp, MARK + 2
        or      eax, esi
        or      eax, edi
        or      eax, ebp
        setz    al

        pop     ebp
        pop     edi
        pop     esi
        popf
        o32 ret
